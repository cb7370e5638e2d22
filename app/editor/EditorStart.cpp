#include "app/editor/EditorStart.h"

#include <map>

namespace kestrin {

namespace {

// The toolkit's own options, which go to the editor; true for those that
// take a value.
const std::map<std::string, bool>& ToolkitOptions() {
  static const std::map<std::string, bool> options = {
      {"-style", true},           {"-stylesheet", true},
      {"-platform", true},        {"-platformpluginpath", true},
      {"-platformtheme", true},   {"-plugin", true},
      {"-qwindowgeometry", true}, {"-geometry", true},
      {"-qwindowicon", true},     {"-icon", true},
      {"-qwindowtitle", true},    {"-title", true},
      {"-display", true},         {"-name", true},
      {"-session", true},         {"-reverse", false},
      {"-widgetcount", false},    {"-nograb", false},
      {"-dograb", false},         {"-sync", false},
      {"-qmljsdebugger", true},
  };
  return options;
}

// The toolkit also takes its options with two dashes and with "=value".
std::string ToolkitName(const std::string& argument) {
  std::string name = argument.substr(0, argument.find('='));
  if (name.rfind("--", 0) == 0) name.erase(0, 1);
  return name;
}

}  // namespace

EditorArguments ReadEditorArguments(const std::vector<std::string>& arguments) {
  EditorArguments read;
  auto problem = [&read](std::string text) {
    if (read.problem.empty()) read.problem = std::move(text);
  };
  bool fileSeen = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a.size() > 1 && a[0] == '-') {
      // The window's own option, which the toolkit leaves alone.
      if (ToolkitName(a) == "-lang") {
        const auto equals = a.find('=');
        read.language = equals != std::string::npos ? a.substr(equals + 1)
                        : i + 1 < arguments.size()  ? arguments[++i]
                                                    : std::string();
        if (read.language.empty()) problem("option '--lang' needs a value");
        continue;
      }
      const auto option = ToolkitOptions().find(ToolkitName(a));
      if (option == ToolkitOptions().end())
        problem("unknown option '" + a + "'");
      else if (option->second && a.find('=') == std::string::npos)
        ++i;  // its value
      continue;
    }
    if (fileSeen) {
      // The first name was taken for the font file; a second one means
      // it was meant as a command.
      problem("unknown command '" + read.fontFile + "'");
      read.moreNames = true;
      continue;
    }
    fileSeen = true;
    read.fontFile = a;
  }
  return read;
}

}  // namespace kestrin
