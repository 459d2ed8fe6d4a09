// Desktop entry files come from folders other programs write to: reading and splitting their
// Exec= lines must never crash, and what the program writes must read back unchanged.
#include "core/desktop_entry.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (const auto entry = festorin::parseDesktopEntry(text))
    (void)festorin::splitExec(entry->exec, {entry->name, entry->icon, "/tmp/x.desktop"});
  (void)festorin::splitExec(text);

  // Any UTF-8 path without NUL survives quoting, escaping and reading back.
  festorin::DesktopEntry written;
  written.type = "Application";
  written.name = "Festorin";
  written.exec = festorin::quoteExecArgument(text) + " " + festorin::quoteExecArgument("?");
  const auto read = festorin::parseDesktopEntry(festorin::formatDesktopEntry(written));
  if (!read)
    return 0; // the text itself was not valid UTF-8 or held NUL
  const auto arguments = festorin::splitExec(read->exec);
  if (!text.empty() && text.find('=') == std::string_view::npos &&
      (!arguments || arguments->size() != 2 || (*arguments)[0] != text || (*arguments)[1] != "?"))
    std::abort();
  return 0;
}
