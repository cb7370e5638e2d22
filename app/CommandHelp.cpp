#include "app/CommandHelp.h"

#include <algorithm>
#include <cstring>

namespace kestrin {

namespace {

// A command's line in --help goes on, under its first operand, rather than
// grow wider than this.
constexpr std::size_t kUsageWidth = 87;
// Help texts are broken into lines no wider than this.
constexpr std::size_t kTextWidth = 80;
// An option's help starts in this column, or on the next line when the
// option is wider.
constexpr std::size_t kHelpColumn = 24;

// An option as a usage line shows it: "--font N", or "--advance" for a flag.
std::string OptionText(const OptionHelp& option) {
  return option.name + (option.shown ? std::string(" ") + option.shown : "");
}

// A usage line of the command: its name (or alias), operands, the options
// it needs, then the others in brackets; form is null for the command's own
// form. lead comes first, then the name.
std::string Synopsis(const std::string& lead, const CommandEntry& entry, const char* name,
                     const CommandForm* form) {
  const std::string indent(lead.size() + std::strlen(name) + 1, ' ');
  std::string text = lead + name;
  std::size_t lineStart = 0;
  auto add = [&](const std::string& item) {
    if (text.size() - lineStart + 1 + item.size() > kUsageWidth) {
      text += "\n";
      lineStart = text.size();
      text += indent + item;
    } else {
      text += " " + item;
    }
  };
  for (const Operand& operand : form ? form->operands : entry.operands) add(operand.shown);
  if (form) {
    for (std::size_t i = 0; i < form->options.size(); ++i)
      if (const auto* option = entry.Option(form->options[i]))
        add(i < form->needed ? OptionText(*option) : "[" + OptionText(*option) + "]");
  }
  for (const auto& option : entry.options)
    if (!entry.IsFormOption(option.name)) add("[" + OptionText(option) + "]");
  return text;
}

// text broken at spaces into lines of at most kTextWidth, each but the first
// starting with indent columns of spaces.
std::string Wrapped(std::string_view text, std::size_t firstColumn, std::size_t indent) {
  std::string out;
  std::size_t column = firstColumn;
  bool lineEmpty = true;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(' '), text.size());
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (word.empty()) continue;
    if (!lineEmpty && column + 1 + word.size() > kTextWidth) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      lineEmpty = true;
    }
    if (!lineEmpty) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    lineEmpty = false;
  }
  return out;
}

// One option's lines in a list of options: its names, then its help in
// the help column.
std::string OptionLines(const std::string& names, std::string_view help) {
  std::string text = "  " + names;
  if (text.size() + 2 > kHelpColumn) {
    text += "\n" + std::string(kHelpColumn, ' ');
  } else {
    text += std::string(kHelpColumn - text.size(), ' ');
  }
  return text + Wrapped(PlainHelp(help), kHelpColumn, kHelpColumn) + "\n";
}

}  // namespace

std::string PlainHelp(std::string_view help) {
  std::string text;
  for (const char c : help)
    if (c != '`') text += c;
  return text;
}

std::string CommandsHelp() {
  std::string text;
  for (const CommandEntry& entry : CommandTable()) {
    std::string summary = entry.summary;
    for (std::size_t at = summary.find('\n'); at != std::string::npos;
         at = summary.find('\n', at + 1))
      summary.insert(at + 1, "      ");
    const CommandForm* form = entry.otherForm ? &*entry.otherForm : nullptr;
    text += Synopsis("  ", entry, entry.name, nullptr) + "\n";
    if (form) text += Synopsis("  ", entry, entry.name, form) + "\n";
    text += "      " + summary + "\n      Example: " + entry.example + "\n";
    if (form && *form->example) text += "      Example: " + std::string(form->example) + "\n";
    if (entry.alias)
      text +=
          Synopsis("  ", entry, entry.alias, nullptr) + "\n      The same as " + entry.name + ".\n";
  }
  return text;
}

std::string ProgramOptionsHelp() {
  std::string text;
  for (const ProgramOption& option : ProgramOptions()) {
    std::string names;
    for (const char* name : option.names) names += (names.empty() ? "" : ", ") + std::string(name);
    if (option.shown) names += std::string(" ") + option.shown;
    text += OptionLines(names, option.help);
  }
  return text;
}

std::string CommandHelp(const CommandEntry& entry) {
  const CommandForm* form = entry.otherForm ? &*entry.otherForm : nullptr;
  std::string text = Synopsis("Usage: kestrin ", entry, entry.name, nullptr) + "\n";
  if (form) text += Synopsis("       kestrin ", entry, entry.name, form) + "\n";
  if (entry.alias) text += Synopsis("       kestrin ", entry, entry.alias, nullptr) + "\n";
  text += "\n" + std::string(entry.summary) + "\n\nOptions:\n";
  for (const OptionHelp& option : entry.options)
    text += OptionLines(OptionText(option), option.help);
  for (const ProgramOption& option : ProgramOptions())
    if (option.forCommands) text += OptionLines(option.names.back(), option.help);
  text += "\nExample: " + std::string(entry.example) + "\n";
  if (form && *form->example) text += "Example: " + std::string(form->example) + "\n";
  return text;
}

}  // namespace kestrin
