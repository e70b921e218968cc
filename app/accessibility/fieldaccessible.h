#pragma once

// What assistive technology reads of the program's one-line text fields (the
// filter, the go-to-date field, the open dialog's name): their text and its
// characters, words and sentences at every offset, answered by the program.
// Fields that hide what is typed keep the toolkit's own interface.
void installFieldAccessibility();
