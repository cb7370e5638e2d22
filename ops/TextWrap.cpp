/*
 * Settles which box token, if any, may break a message, then hands the text to WrapScript with
 * settings built from the request.
 */
#include "ops/TextWrap.h"

#include <algorithm>

namespace kestrin {

std::optional<std::string> BoxBreakToken(const ControlCodes& codes, const std::string& chosen) {
  const auto box = std::find_if(codes.codes.begin(), codes.codes.end(), [&](const ControlCode& c) {
    return c.action == CodeAction::Box && (chosen.empty() || c.token == chosen);
  });
  if (box == codes.codes.end()) return std::nullopt;
  return box->token;
}

WrappedText WrapText(const TextWrap& request) {
  WrappedText result;
  WrapSettings settings;
  settings.boxWidth = request.box.width;
  settings.spacing = request.box.spacing;
  settings.newline = request.newline;
  settings.language = request.language;
  if (request.boxes) {
    const std::optional<std::string> token = BoxBreakToken(request.codes, request.boxBreak);
    // Only a token asked for by name and not found stops the wrap. With no name given and no box
    // token in the codes, the lines are still wrapped, without boxes.
    if (!token && !request.boxBreak.empty()) {
      result.boxBreakKnown = false;
      return result;
    }
    if (token) {
      settings.linesPerBox = request.box.lines;
      settings.boxBreak = result.boxBreak = *token;
    }
  }
  result.wrapped = WrapScript(request.font, request.text, request.reading, settings);
  return result;
}

}  // namespace kestrin
