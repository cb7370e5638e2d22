// Where the editor keeps its settings: under the maker's name and its own,
// "Kestrin" and "kestrin", on every system; ~/.config/Kestrin/kestrin.conf on
// Linux and the like, the registry's Software\Kestrin\kestrin on Windows.
#pragma once

namespace kestrin {

// Names the maker and the program, which the settings' place follows.
void NameSettingsPlace();

// Earlier versions named no maker on Linux and the like, where the toolkit
// kept the settings under "Unknown Organization/kestrin.conf". When the
// settings' place has no file yet and that one exists, its settings are
// copied over, once; it is left as it is. True when they were.
bool TakeOverEarlierSettings();

}  // namespace kestrin
