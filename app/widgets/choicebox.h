#pragma once

#include <QComboBox>

// A box of fixed choices that assistive technology hears by its name, which
// holds the current choice ("Zoom: Weeks"): on Linux the toolkit names a box
// by its current text alone and screen readers find the choice nowhere else
// in a box that is not editable.
class ChoiceBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ChoiceBox(QWidget *parent = nullptr);
};
