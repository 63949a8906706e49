#pragma once

class QAccessibleInterface;
class QLineEdit;

namespace velmora {

// What assistive technology reads of a one-line box: its name, its text as the value ("Attack, 55"), and a text
// interface whose runs are whole. Qt 6.4's own interface for a line edit answers the runs of text attributes as empty
// at every offset, and a screen reader that reads a line run by run (Orca) says "5" for "55"; asked for the word or
// sentence at the end of the text, it loops for ever. A box holds one value: its attributes are one run, every line,
// sentence and paragraph is all of it, and a word is a run of characters between blanks, so that a number or a path
// is one word.
QAccessibleInterface* boxAccessible(QLineEdit* box);

} // namespace velmora
