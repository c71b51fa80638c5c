/*
 * Swaps tabs and breaks for blanks in place, one for one, so the length and cursor positions stay
 * valid.
 */
#include "texts/typed_text.h"

#include <QString>

namespace tesmiran {

void ReplaceBreaksWithBlanks(QString& text) {
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f') c = u' ';
    }
}

}  // namespace tesmiran
