#include "server/Tables.h"

namespace server {

const JsonBox::Value& shopPage1Rows()
{
    static const JsonBox::Value table = JsonBox::Value::parse(kShopPage1Text);
    return table["shop"]["base"];
}

} // namespace server
