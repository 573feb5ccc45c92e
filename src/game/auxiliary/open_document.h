// OpenDocument: hands a web address to the desktop, which opens it (normally in the browser).
#pragma once

#include <QString>

namespace tessaly {

// Performs the operation ("open" is the only one) on the target. Only http and https addresses
// are handed over; anything else (a file, a program, a mail link) is refused without a word, as
// is a failure of the desktop to open the address. True when the address was handed over and
// accepted.
bool OpenDocument(const QString& operation, const QString& target);

// True for a well-formed absolute http or https address with a host.
[[nodiscard]] bool IsWebAddress(const QString& target);

}  // namespace tessaly
