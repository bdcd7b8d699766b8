// The layout of an order form. Everything goes through the printer and is counted, so that a
// form of 22 lines stands whole on the screen above its <MORE>: the notice and the blurb (6
// lines), the title, "TO:" and six rows of fields (8), the products, notes and total (8).
#include "help/order_form.h"

#include <array>
#include <string_view>

#include "core/state.h"
#include "help/info_screens.h"
#include "help/page.h"
#include "kob/msg/help.h"
#include "platform/console.h"
#include "text/printer.h"
#include "text/session_clock.h"

namespace kob::help {
namespace {

constexpr int kBottomLine = 24;
constexpr int kCentreColumn = 40;

// The rows from "TO:" down to the bottom line; the right column holds the sender's fields.
constexpr std::string_view kToFrom = "TO:                   FROM:";
constexpr std::array<std::string_view, 6> kFields = {
    "",
    "                      Name: __________________________________________",
    "",
    "                      Address: _______________________________________",
    "                      ________________________________________________",
    "                      Zip/Post Code: _______________",
};
// Once the fields are printed, the row under "TO:" is this far above the bottom line.
constexpr int kAddressRow = kBottomLine - static_cast<int>(kFields.size());

// The notice with the game's title highlighted, and the price of this game.
void Notice(const OrderCountry& country) {
  text::EmptyLine();
  text::PrintText(msg::FormNoticeOpening);
  text::PrintHighlighted("MOLVERANE KOB");
  text::PrintText(msg::FormNoticeText);
  WritePrice(country.priceThis);
  text::PrintLine(country.offerEnd);
}

// The title centred on the bottom line, and the version from its first column.
void TitleLine(std::string_view title) {
  con::GotoXY(kCentreColumn - static_cast<int>(title.size()) / 2, kBottomLine);
  con::Write(title);
  con::GotoXY(1, kBottomLine);
  con::Write("Version ");
  con::Write(text::kVersion);
  text::EmptyLine();
}

void Fields() {
  text::PrintLine(kToFrom);
  for (std::string_view field : kFields) text::PrintLine(field);
}

// Written over the left column of the rows just printed, so the lines scroll nothing: they
// are taken off LineCount again (never below 0). Reads run.AuthorLine.
void ReceiverAddress(const OrderCountry& country) {
  con::GotoXY(1, kAddressRow);
  Byte lines = 0;
  if (country.studioHeadsAddress) {
    text::PrintLine(run.AuthorLine);
    ++lines;
  }
  for (std::string_view line : country.address) {
    if (line.empty()) continue;
    text::PrintLine(line);
    ++lines;
  }
  run.LineCount = run.LineCount >= lines ? static_cast<Byte>(run.LineCount - lines) : 0;
  con::GotoXY(1, kBottomLine);
}

void ProductLine(std::string_view product, std::string_view price) {
  text::PrintText(product);
  WritePrice(price);
  text::EmptyLine();
}

void Products(const OrderCountry& country) {
  text::EmptyLine();
  text::PrintLine(msg::FormDiskFormat);
  ProductLine(msg::FormProductThis, country.priceThis);
  ProductLine(msg::FormProductBoth, country.priceBoth);
}

void Total(const OrderCountry& country) {
  text::PrintText("Total enclosed       ");
  WritePrice(country.currency);
  text::PrintLine(" __________");
}

// Reads run.AuthorLine.
void Payee(const OrderCountry& country) {
  std::string_view payee = country.payee.empty() ? run.AuthorLine.View() : country.payee;
  text::Print3L(msg::FormPayeeOpening, payee, msg::FormPayeeClosing);
}

}  // namespace

void OrderForm(const OrderCountry& country) {
  Notice(country);
  OtherGameBlurb();
  TitleLine(country.title);
  Fields();
  ReceiverAddress(country);
  Products(country);
  if (country.ending == FormEnding::kUsaOrders) {
    text::PrintLine(msg::FormUsaShipping);
    text::PrintLine(msg::FormUsaCards);
    text::PrintLine(msg::FormUsaContact);
  } else {
    text::EmptyLine();
  }
  Total(country);
  if (country.ending == FormEnding::kOverseasPostage) text::PrintLine(msg::FormUkPostage);
  if (country.ending == FormEnding::kPrintScreen) text::PrintLine(msg::FormPrintScreen);
  if (country.ending != FormEnding::kUsaOrders) Payee(country);
  text::MorePrompt();
}

}  // namespace kob::help
