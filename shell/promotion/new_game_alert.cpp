#include "shell/promotion/new_game_alert.h"

#include <pugixml.hpp>

namespace vr::shell {

namespace {

// Parses `bytes` into `doc`: one well-formed document with a root element, within the
// size limit. pugixml expands only the predefined entities and character references
// (no DTD entities, nothing external), so a file cannot grow or reach out while parsed.
bool parseDocument(std::span<const std::uint8_t> bytes, pugi::xml_document& doc, std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (bytes.size() > kPromotionXmlMaxBytes) return fail("the file is larger than " + std::to_string(kPromotionXmlMaxBytes) + " bytes");
  if (bytes.empty()) return fail("the file is empty");
  pugi::xml_parse_result result =
      doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
  if (!result) return fail(std::string("not XML: ") + result.description());
  // One root element: pugixml also takes several, which make no document.
  int elements = 0;
  for (pugi::xml_node n : doc.children()) {
    if (n.type() == pugi::node_element) {
      ++elements;
    }
  }
  if (elements == 0) return fail("the XML has no root element");
  if (elements > 1) return fail("the XML has more than one root element");
  return true;
}

}  // namespace

std::optional<NewGameAlert> parseNewGameAlert(std::span<const std::uint8_t> bytes, std::string* error) {
  pugi::xml_document doc;
  if (!parseDocument(bytes, doc, error)) return std::nullopt;
  pugi::xml_node root = doc.document_element();
  NewGameAlert alert;
  struct Field {
    const char* element;
    std::string NewGameAlert::*member;
  };
  const Field fields[] = {{"NewAirId", &NewGameAlert::NewAirId},
                          {"outnow_airId", &NewGameAlert::outnow_airId},
                          {"Newimgurl144", &NewGameAlert::Newimgurl144},
                          {"Newimgurl622", &NewGameAlert::Newimgurl622},
                          {"timestr", &NewGameAlert::timestr}};
  for (const Field& f : fields) {
    std::string value = root.child(f.element).attribute("id").as_string("");
    if (value.size() > kAlertValueMaxChars) {
      if (error) *error = std::string("the value of ") + f.element + " is too long";
      return std::nullopt;
    }
    alert.*f.member = std::move(value);
  }
  return alert;
}

std::optional<std::string> parseVersionFile(std::span<const std::uint8_t> bytes, std::string* error) {
  pugi::xml_document doc;
  if (!parseDocument(bytes, doc, error)) return std::nullopt;
  return std::string(doc.document_element().child("New").attribute("id").as_string(""));
}

}  // namespace vr::shell
