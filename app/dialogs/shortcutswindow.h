#pragma once

#include <QDialog>

class QTableWidget;

// The keys of the viewer, where they work and what they do: a small window
// of its own, opened from the Help menu, that stays open beside the window.
class ShortcutsWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ShortcutsWindow(QWidget *parent = nullptr);

    enum Column { WhereColumn, KeysColumn, WhatColumn, ColumnCount };

    [[nodiscard]] QTableWidget *table() const { return keys; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Each row as tall as its text at the columns' shown widths, and the
    // window as tall as all rows, within the screen.
    void fitRows();

    QTableWidget *keys = nullptr;
    bool fitted = false;
};
