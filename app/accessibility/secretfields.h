#pragma once

// Assistive technology hears of every change to a text field together with
// the text that changed. For a field that hides its text (the password
// field) the toolkit hands on the typed characters themselves, which a screen
// reader speaks aloud and every program on the accessibility bus receives,
// although the field's text reads back masked. From this call on, such
// changes are passed on with the field's mask character in place of each
// character (nothing at all for a field that shows no echo). Installed once
// per process; later calls do nothing.
void keepSecretFieldsMasked();
