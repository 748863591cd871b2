select * from (select a from t1) x, t2 -- from t3
where b = 'from t4' /* from t5 */