// The paper a puzzle book is laid out on: Letter where the region prints on it, A4 elsewhere.
#pragma once

#include <QLocale>
#include <QPageSize>

namespace tessaly {

// Letter for the regions that print on it (the United States, Canada, Mexico and the other
// American regions that use it, the Philippines), A4 for every other region and for none.
[[nodiscard]] QPageSize::PageSizeId PaperForLocale(const QLocale& locale);

// The locale that chooses the paper, as the C library chooses it: LC_ALL, else LC_PAPER, else
// LANG, the first that is set; the system's locale when none is.
[[nodiscard]] QLocale PaperLocale();

}  // namespace tessaly
