#pragma once

namespace tesmiran {

// Gives every plain combo box of the program an accessible interface that keeps its name. Qt's own, on
// Linux, names a combo box by its text ("7", "4\" (DN 100)"): the name its caption gives it ("Giriş
// Basıncı", "Boru") is lost as soon as it holds a value, and a screen reader announces a bare number. Here
// the name is the accessible name, or the caption whose buddy it is, and the text is its value; a combo box
// that has neither name nor caption is named by its text, as Qt names it. Its parts (the list, the text
// field) and its actions are as Qt gives them. Installed once.
void KeepComboBoxNames();

}  // namespace tesmiran
