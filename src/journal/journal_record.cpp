/*
 * Maps the Russian-text flag to the journal's language tag.
 */
#include "journal/journal_record.h"

namespace vedo::journal {

Language LanguageOf(bool russianText) { return russianText ? Language::Russian : Language::English; }

}  // namespace vedo::journal
