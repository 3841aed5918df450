#pragma once
// Links and the help document: web and mail addresses are handed to the
// desktop's handler, the help document "AnlYX.pdf" in the folder "Help" below
// the program folder to the viewer the desktop associates with it.
#include <QString>

#include <cstdint>

// Result of gflngOpenLink when the address was handed over (greater than 32).
constexpr int32_t kLinkOpened = 33;
// Result when no program could be found to open the address (32 or less).
constexpr int32_t kLinkNoHandler = 31;

// Opens a complete address ("mailto:..." or "http://..."/"https://...") with
// the desktop's handler. Only these three kinds of address are opened: any
// other target gives 0 without a message. An address that is not a valid
// address shows its error under the title text 312 and gives 0. Greater than
// 32 on success, 32 or less when nothing could open it.
int32_t gflngOpenLink(const QString& target);

// The form of a path that can be handed to another program as one argument:
// the absolute path of an existing file or folder; "" when there is none.
QString gfstrShortPath(const QString& path);

// Opens the help document; without the document or without a viewer for it,
// the message text 326 (exclamation icon, program title).
void gsubHelp();

// Full path of the help document.
QString helpDocumentPath();
