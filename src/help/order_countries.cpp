// The five countries' order forms as data. Prices hold their currency signs: the pound sign
// is code-page-437 byte 156, which the printer cannot show, and so is the dollar sign, which
// the printer would read as a packing mark.
#include "help/order_countries.h"
#include "kob/msg/help.h"


namespace kob::help {

// clang-format off
const std::array<OrderCountry, 5> OrderCountries{{
    {'A', "UK ORDER FORM", "\x9c" "16.00", "\x9c" "10.00", "\x9c", msg::FormOfferHome, true,
     {msg::FormUkAddress1, msg::FormUkAddress2, msg::FormUkAddress3, msg::FormUkAddress4,
      msg::FormUkAddress5},
     FormEnding::kOverseasPostage, {}},
    {'B', "AMERICAN ORDER FORM", "$24.00", "$15.00", "$", msg::FormOfferUsa, true,
     {msg::FormUsaAddress1, msg::FormUsaAddress2, msg::FormUsaAddress3, msg::FormUsaAddress4,
      msg::FormUsaAddress5},
     FormEnding::kUsaOrders, {}},
    {'C', "AUSTRALIAN ORDER FORM", "A$32.00", "A$20.00", "A$", msg::FormOfferHome, false,
     {msg::FormAusAddress1, msg::FormAusAddress2, msg::FormAusAddress3, msg::FormAusAddress4,
      msg::FormAusAddress5},
     FormEnding::kPrintScreen, msg::FormAusPayee},
    {'D', "FRENCH ORDER FORM", "140 FF", "90 FF", "FF", msg::FormOfferHome, false,
     {msg::FormFraAddress1, msg::FormFraAddress2, msg::FormFraAddress3, msg::FormFraAddress4,
      {}},
     FormEnding::kPrintScreen, msg::FormFraPayee},
    {'E', "GERMAN ORDER FORM", "40 DM", "25 DM", "DM", msg::FormOfferHome, false,
     {msg::FormGerAddress1, msg::FormGerAddress2, msg::FormGerAddress3, msg::FormGerAddress4,
      {}},
     FormEnding::kPrintScreen, msg::FormGerPayee},
}};
// clang-format on

const OrderCountry& OrderCountryOf(char key) {
  for (const OrderCountry& country : OrderCountries)
    if (country.key == key) return country;
  return OrderCountries[0];
}

}  // namespace kob::help
