CREATE OR REPLACE PROCEDURE p IS
  v VARCHAR2(10) := 'it''s';
BEGIN
  /* a block
  comment */ NULL; -- done
END;
