#include "DictionaryTest.h"

namespace {

class OracleObjectViewsTest : public DictionaryTest {};

// OE's object views answer from OE's tables as a server does: the columns the tables hold read as
// the tables' own do, and an object the view builds is refused as a type the client cannot fetch.
TEST_F(OracleObjectViewsTest, TheObjectViewsReadTheOrderEntryTables) {
    auto oe = logOnAs("OE", "oe");
    const char* const views[] = {"OC_INVENTORIES", "OC_PRODUCT_INFORMATION", "OC_CUSTOMERS",
                                 "OC_CORPORATE_CUSTOMERS", "OC_ORDERS"};
    for (const char* view : views) {
        const Result empty = run(oe.get(), std::string("SELECT * FROM ") + view);
        EXPECT_EQ(empty.error, "") << view;
        EXPECT_EQ(empty.rows, Rows()) << view;
    }
    for (const char* row : {
             "INSERT INTO warehouses (warehouse_id, warehouse_name) VALUES (1, 'Southlake')",
             "INSERT INTO product_information (product_id, product_name, list_price) VALUES (3110, 'Mouse', "
             "29)",
             "INSERT INTO inventories (product_id, warehouse_id, quantity_on_hand) VALUES (3110, 1, 40)",
             // The account manager is one of the employees the stand-in holds: the key is kept.
             "INSERT INTO customers (customer_id, cust_first_name, cust_last_name, account_mgr_id) VALUES "
             "(101, 'Constantin', 'Welles', 100)",
             "INSERT INTO orders (order_id, order_date, order_mode, customer_id, order_total) VALUES (2458, "
             "'01-AUG-07 12.00.00.000000 AM', 'direct', 101, 29)",
         })
        ASSERT_EQ(run(oe.get(), row).error, "") << row;
    const std::string notFetched = "ORA-00932: inconsistent datatypes";
    const struct {
        const char* query;
        Rows rows;
        std::string error;
    } cases[] = {
        {"SELECT product_id, quantity_on_hand FROM oc_inventories", {{"3110", "40"}}, ""},
        {"SELECT warehouse FROM oc_inventories", {}, notFetched},
        {"SELECT product_name, list_price FROM oc_product_information", {{"Mouse", "29"}}, ""},
        {"SELECT inventory_list FROM oc_product_information", {}, notFetched},
        {"SELECT customer_id, cust_last_name, cust_address FROM oc_customers", {{"101", "Welles", ""}}, ""},
        {"SELECT * FROM oc_customers", {}, notFetched},
        {"SELECT cust_first_name, account_mgr_id FROM oc_corporate_customers", {{"Constantin", "100"}}, ""},
        {"SELECT order_id, order_mode, order_total FROM oc_orders", {{"2458", "direct", "29"}}, ""},
        {"SELECT customer_ref FROM oc_orders", {}, notFetched},
        {"SELECT order_item_list FROM oc_orders", {}, notFetched},
    };
    for (const auto& c : cases) {
        const Result read = run(oe.get(), c.query);
        EXPECT_EQ(read.error, c.error) << c.query;
        EXPECT_EQ(read.rows, c.rows) << c.query;
    }
}

} // namespace
