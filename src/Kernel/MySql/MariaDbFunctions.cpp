// The functions of the MariaDB client library the program calls, forwarded to the library opened
// on the first of them.
#include "Kernel/ClientLibrary.h"

#include <mysql.h>

// Each entry repeats a client function's return type, name and parameters as mysql.h declares
// them, followed by the same parameters' names in the same order, which are the arguments handed
// on. Both lists have to change together, since a swapped or dropped name would pass the wrong
// value to the library. The start and cont entries are pairs: start begins a connect or close, and
// cont is called with the socket events that occurred until the returned status is 0. The variadic
// mariadb_get_infov hands on just its three named arguments.
CLIENT_LIBRARY(KORVANE_LIBMARIADB_FILE, "MySQL")

CLIENT_LIBRARY_FUNCTION(MYSQL*, mysql_init, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(int, mysql_options, (MYSQL * mysql, enum mysql_option option, const void* arg),
                        (mysql, option, arg))
CLIENT_LIBRARY_FUNCTION(MYSQL*, mysql_real_connect,
                        (MYSQL * mysql, const char* host, const char* user, const char* passwd,
                         const char* db, unsigned int port, const char* unix_socket,
                         unsigned long clientflag),
                        (mysql, host, user, passwd, db, port, unix_socket, clientflag))
CLIENT_LIBRARY_FUNCTION(int, mysql_real_connect_start,
                        (MYSQL * *ret, MYSQL* mysql, const char* host, const char* user, const char* passwd,
                         const char* db, unsigned int port, const char* unix_socket,
                         unsigned long clientflag),
                        (ret, mysql, host, user, passwd, db, port, unix_socket, clientflag))
CLIENT_LIBRARY_FUNCTION(int, mysql_real_connect_cont, (MYSQL * *ret, MYSQL* mysql, int status),
                        (ret, mysql, status))
CLIENT_LIBRARY_FUNCTION(unsigned int, mysql_get_timeout_value_ms, (const MYSQL* mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(void, mysql_close, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(int, mysql_close_start, (MYSQL * sock), (sock))
CLIENT_LIBRARY_FUNCTION(int, mysql_close_cont, (MYSQL * sock, int status), (sock, status))
CLIENT_LIBRARY_FUNCTION(int, mysql_select_db, (MYSQL * mysql, const char* db), (mysql, db))
// The values the program asks for take no further argument.
CLIENT_LIBRARY_FUNCTION(my_bool, mariadb_get_infov, (MYSQL * mysql, enum mariadb_value value, void* arg, ...),
                        (mysql, value, arg))
CLIENT_LIBRARY_FUNCTION(unsigned int, mysql_errno, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(const char*, mysql_error, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(unsigned long, mysql_thread_id, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(my_socket, mysql_get_socket, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(unsigned long, mysql_real_escape_string,
                        (MYSQL * mysql, char* to, const char* from, unsigned long length),
                        (mysql, to, from, length))
CLIENT_LIBRARY_FUNCTION(int, mysql_real_query, (MYSQL * mysql, const char* q, unsigned long length),
                        (mysql, q, length))
CLIENT_LIBRARY_FUNCTION(MYSQL_RES*, mysql_store_result, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(MYSQL_RES*, mysql_use_result, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(my_bool, mysql_more_results, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(int, mysql_next_result, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(unsigned int, mysql_field_count, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(my_ulonglong, mysql_affected_rows, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(my_ulonglong, mysql_insert_id, (MYSQL * mysql), (mysql))
CLIENT_LIBRARY_FUNCTION(void, mysql_free_result, (MYSQL_RES * result), (result))
CLIENT_LIBRARY_FUNCTION(unsigned int, mysql_num_fields, (MYSQL_RES * result), (result))
CLIENT_LIBRARY_FUNCTION(MYSQL_FIELD*, mysql_fetch_fields, (MYSQL_RES * result), (result))
CLIENT_LIBRARY_FUNCTION(MYSQL_FIELD*, mysql_fetch_field_direct, (MYSQL_RES * result, unsigned int field),
                        (result, field))
CLIENT_LIBRARY_FUNCTION(MYSQL_ROW, mysql_fetch_row, (MYSQL_RES * result), (result))
CLIENT_LIBRARY_FUNCTION(unsigned long*, mysql_fetch_lengths, (MYSQL_RES * result), (result))
