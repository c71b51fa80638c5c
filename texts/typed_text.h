#pragma once

class QString;

namespace tesmiran {

// Replaces each tab, line break, vertical tab and form feed in `text` with a blank: what a field shows of
// a pasted text, and how a copied line stays one line. Blanks and these characters read alike as numbers
// (both only around a number), so what is computed does not change.
//   "1\t0\r\n5" -> "1 0  5"
void ReplaceBreaksWithBlanks(QString& text);

}  // namespace tesmiran
