#pragma once

// What a screen reader is told of the project window's tree (window/project_tree.h): a tree table whose
// cells are numbered as Qt's own item views number them (the header's row first, then the rows shown, each
// with every column; a hidden column's cells are there, invisible), so that the focus the view reports
// names the cell it means. Beyond Qt's own interface:
// - the editor of a cell, while one is open, is a child of the tree (through the view that holds it),
//   where a screen reader that walks the tree finds it, as well as by its focus;
// - a cell with a check box (the ring) is a check box, checkable, checked or not, and has a name in both
//   states: the model's word where it has one ("evet"), else the column's caption ("Halka"); it toggles
//   with the reader's action.
//   the worked example, the ring cell of "Ana hat": name "Halka", a check box, checkable, not checked

class QWidget;

namespace tesmiran {

// Gives every ProjectTree this interface; once for the program.
void UseAccessibleProjectTree();

}  // namespace tesmiran
