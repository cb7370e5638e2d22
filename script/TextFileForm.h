// The forms a text file (a script, a table) comes in: UTF-8, with or without
// a byte-order mark, or UTF-16 of either byte order with its byte-order
// mark. Everything inside works on UTF-8; a file written back goes out in
// the form it came in, so that it stays what the tools that read it expect.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

enum class TextFileForm : std::uint8_t { Utf8, Utf16LE, Utf16BE };

struct DecodedText {
  // UTF-8 for UTF-16 (its byte-order mark kept as U+FEFF at the start, which
  // every reader skips); the bytes as they are for UTF-8, valid or not.
  std::string text;
  TextFileForm form = TextFileForm::Utf8;
};

// Reads a text file's bytes. Throws ScriptFileError naming file and the line
// for UTF-16 with a lone surrogate or an odd number of bytes, and for a file
// whose first bytes are UTF-16 without a byte-order mark, which would read as
// text with a NUL byte in every other place ("what" names the kind of file in
// the advice given: "table", "script").
DecodedText DecodeTextFile(std::string_view bytes, const std::string& file, std::string_view what);

// The text as an editor shows it: without its byte-order mark.
std::string_view ShownText(const DecodedText& decoded);

// The UTF-8 text back in form; text must be valid UTF-8 for UTF-16.
std::string EncodeTextFile(std::string_view text, TextFileForm form);

// The 1-based line of the first byte sequence that is not UTF-8, or 0.
std::size_t FirstLineNotUtf8(std::string_view text);

}  // namespace kestrin
