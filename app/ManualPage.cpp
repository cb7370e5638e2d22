#include "app/ManualPage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/CommandTable.h"

namespace kestrin {

namespace {

constexpr std::string_view kCommandMarker = ".\\\" {command ";
constexpr std::string_view kOptionsMarker = ".\\\" {options}";
// A command's usage line in the page lists its options up to this many;
// more are "[options]" there and listed after its prose.
constexpr std::size_t kOptionsInUsage = 3;

// The code point of the UTF-8 sequence at text[at], moving at past it.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t c = extra ? lead & (0x3F >> extra) : lead;
  for (int i = 0; i < extra && at < text.size(); ++i)
    c = c << 6 | (static_cast<unsigned char>(text[at++]) & 0x3F);
  return c;
}

// A name or value set in roff: "-" as a minus, so that it can be typed as
// it reads; the backslash escaped.
std::string Roff(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (c == '-') {
      out += "\\-";
      ++at;
    } else if (c == '\\') {
      out += "\\e";
      ++at;
    } else if (static_cast<unsigned char>(c) >= 0x80) {
      char code[16];
      std::snprintf(code, sizeof code, "\\[u%04X]", static_cast<unsigned>(NextCodePoint(text, at)));
      out += code;
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

std::string Bold(std::string_view text) {
  return "\\fB" + Roff(text) + "\\fR";
}
std::string Italic(std::string_view text) {
  return "\\fI" + Roff(text) + "\\fR";
}

// "<font file>" as the page names it: font-file, in italics.
std::string OperandText(const Operand& operand) {
  std::string name(operand.shown);
  if (name.size() > 2 && name.front() == '<') name = name.substr(1, name.size() - 2);
  for (char& c : name)
    if (c == ' ') c = '-';
  return Italic(name);
}

std::string OptionText(const OptionHelp& option) {
  return Bold(option.name) + (option.shown ? " " + Italic(option.shown) : "");
}

// The options of one form of the command: its own for the other form,
// the others for the command's own.
std::vector<const OptionHelp*> FormOptions(const CommandEntry& entry, bool otherForm) {
  std::vector<const OptionHelp*> options;
  for (const OptionHelp& option : entry.options)
    if (entry.IsFormOption(option.name) == otherForm) options.push_back(&option);
  return options;
}

// A usage line: the name, the operands, then the options the form needs,
// and the others, each or as "[options]".
std::string UsageLine(const CommandEntry& entry, const char* name, const CommandForm* form) {
  std::string line = ".B " + Roff(name);
  for (const Operand& operand : form ? form->operands : entry.operands)
    line += " " + OperandText(operand);
  std::vector<const OptionHelp*> rest;
  if (form) {
    for (std::size_t i = 0; i < form->options.size(); ++i) {
      const OptionHelp* option = entry.Option(form->options[i]);
      if (!option) continue;
      if (i < form->needed)
        line += " " + OptionText(*option);
      else
        rest.push_back(option);
    }
    for (const OptionHelp* option : FormOptions(entry, false)) rest.push_back(option);
  } else {
    rest = FormOptions(entry, false);
  }
  if (rest.size() > kOptionsInUsage) return line + " [\\fIoptions\\fR]";
  for (const OptionHelp* option : rest) line += " [" + OptionText(*option) + "]";
  return line;
}

// ".BR \-\-font ,": the names, a comma after all but the last, end after it.
std::string NameList(const std::vector<const OptionHelp*>& options, const char* end) {
  std::string text;
  for (std::size_t i = 0; i < options.size(); ++i)
    text += ".BR " + Roff(options[i]->name) + " " + (i + 1 < options.size() ? "," : end) + "\n";
  return text;
}

// The lines after a command's prose that name the options its usage lines
// do not list.
std::string OptionsLines(const CommandEntry& entry) {
  const auto own = FormOptions(entry, false);
  // The other form's options but the one that chooses it.
  std::vector<const OptionHelp*> other;
  if (entry.otherForm) {
    other = FormOptions(entry, true);
    std::erase_if(other, [&entry](const OptionHelp* option) {
      return option->name == entry.otherForm->options.front();
    });
  }
  std::string text;
  if (own.size() > kOptionsInUsage) text = "Options:\n" + NameList(own, other.empty() ? "." : ";");
  if (!other.empty())
    text += (text.empty() ? "With\n" : "with\n") + std::string(".B ") +
            Roff(entry.otherForm->options.front()) + "\nalso\n" + NameList(other, ".");
  return text;
}

// The command's entry in COMMANDS: its usage lines, its prose, its options;
// then its alias's.
std::string CommandEntryText(const CommandEntry& entry, const std::string& prose) {
  std::string text = ".TP\n" + UsageLine(entry, entry.name, nullptr) + "\n";
  if (entry.otherForm) text += ".TQ\n" + UsageLine(entry, entry.name, &*entry.otherForm) + "\n";
  text += prose + OptionsLines(entry);
  if (entry.alias)
    text += ".TP\n" + UsageLine(entry, entry.alias, nullptr) + "\nThe same as\n.BR " +
            Roff(entry.name) + " .\n";
  return text;
}

// ".RB ( measure ", " render )": the commands an option's entry is for.
std::string CommandsLine(const std::vector<const char*>& commands) {
  std::string text = ".RB (";
  for (std::size_t i = 0; i < commands.size(); ++i)
    text += std::string(i ? " \", \" " : " ") + Roff(commands[i]);
  return text + " )\n";
}

// The OPTIONS entries: the program's, each command option once for the
// commands whose help of it is the same, and "--" last.
std::string OptionEntries() {
  std::string text;
  const ProgramOption* end = nullptr;
  for (const ProgramOption& option : ProgramOptions()) {
    if (std::string_view(option.names.front()) == "--") {
      end = &option;
      continue;
    }
    std::string names;
    for (const char* name : option.names) names += (names.empty() ? "" : ", ") + Bold(name);
    text += ".TP\n" + names + (option.shown ? " " + Italic(option.shown) : "") + "\n" +
            RoffText(option.help);
  }
  struct Described {
    const OptionHelp* option;
    std::vector<const char*> commands;
  };
  std::vector<Described> described;
  for (const CommandEntry& entry : CommandTable())
    for (const OptionHelp& option : entry.options) {
      // The same option, as --font N and --font 1|2|3 are, with the same help.
      auto same = std::find_if(described.begin(), described.end(), [&](const Described& d) {
        return d.option->name == option.name && d.option->help == option.help;
      });
      if (same == described.end())
        described.push_back({&option, {entry.name}});
      else
        same->commands.push_back(entry.name);
    }
  for (const Described& d : described)
    text += ".TP\n" + OptionText(*d.option) + "\n" + CommandsLine(d.commands) +
            RoffText(d.option->help);
  if (end) text += ".TP\n" + Bold(end->names.front()) + "\n" + RoffText(end->help);
  return text;
}

}  // namespace

std::string RoffText(std::string_view text) {
  std::string out;
  bool bold = false, lineStart = true;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '`') {
      out += bold ? "\\fR" : "\\fB";
      bold = !bold;
      continue;
    }
    // A sentence ends the line: ". " before a capital letter.
    if (c == ' ' && at > 0 && text[at - 1] == '.' && at + 1 < text.size() && text[at + 1] >= 'A' &&
        text[at + 1] <= 'Z') {
      out += '\n';
      lineStart = true;
      continue;
    }
    // A line that starts with "." or "'" would be a request.
    if (lineStart && (c == '.' || c == '\'')) out += "\\&";
    lineStart = false;
    const std::size_t length = static_cast<unsigned char>(c) < 0x80    ? 1
                               : static_cast<unsigned char>(c) >= 0xF0 ? 4
                               : static_cast<unsigned char>(c) >= 0xE0 ? 3
                                                                       : 2;
    out += Roff(text.substr(at, length));
    at += length - 1;
  }
  return out + "\n";
}

std::string ManualPage(std::string_view page) {
  const auto& table = CommandTable();
  std::string out;
  std::size_t next = 0;  // the command whose prose comes next
  const CommandEntry* current = nullptr;
  std::string prose;
  bool optionsDone = false;
  const auto finish = [&] {
    if (current) out += CommandEntryText(*current, prose);
    current = nullptr;
    prose.clear();
  };
  while (!page.empty()) {
    const std::size_t end = std::min(page.find('\n'), page.size());
    const std::string_view line = page.substr(0, end);
    page.remove_prefix(std::min(end + 1, page.size()));
    if (line.starts_with(kCommandMarker) && line.ends_with("}")) {
      finish();
      const std::string name(
          line.substr(kCommandMarker.size(), line.size() - kCommandMarker.size() - 1));
      if (next >= table.size() || name != table[next].name)
        throw ManualPageError("the page's entry of '" + name + "' is not the table's " +
                              (next < table.size()
                                   ? "next command, '" + std::string(table[next].name) + "'"
                                   : "command"));
      current = &table[next++];
    } else if (line == kOptionsMarker) {
      finish();
      out += OptionEntries();
      optionsDone = true;
    } else if (current && !line.starts_with(".SH ")) {
      prose += std::string(line) + "\n";
    } else {
      finish();
      out += std::string(line) + "\n";
    }
  }
  finish();
  if (next < table.size())
    throw ManualPageError("the page has no entry of the command '" + std::string(table[next].name) +
                          "'");
  if (!optionsDone) throw ManualPageError("the page has no place for the options");
  return out;
}

}  // namespace kestrin
