// The five countries with an order form of their own: prices, addresses and closing notes.
#pragma once

#include <array>
#include <string_view>

namespace kob::help {

// What a form says after the products.
enum class FormEnding {
  kOverseasPostage,  // the United Kingdom: postage from abroad, then the payee
  kUsaOrders,        // the United States: shipping, cards and the orders desk, before the total
  kPrintScreen,      // Australia, France, Germany: printing the form, then the payee
};

struct OrderCountry {
  char key;                    // its letter in the registration menu
  std::string_view title;      // centred on the bottom line
  std::string_view priceBoth;  // both games; prices go straight to the console
  std::string_view priceThis;  // Molverane Kob alone
  std::string_view currency;   // after "Total enclosed"
  std::string_view offerEnd;   // ends the sentence with the price (shipping, for the US)
  bool studioHeadsAddress;     // the studio's name is the first line under TO:
  std::array<std::string_view, 5> address;  // packed lines of 21 columns at most; empty: none
  FormEnding ending;
  std::string_view payee;  // cheques are made out to this agent; empty: to the studio
};

extern const std::array<OrderCountry, 5> OrderCountries;

// The country of a registration-menu letter A to E.
const OrderCountry& OrderCountryOf(char key);

}  // namespace kob::help
