#pragma once

class QWidget;

// Help > About: the program, its version, what it does and does not do with
// the data, the reports' disclaimer and the web address.
void showAboutBox(QWidget *parent);
