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

private:
    QTableWidget *keys = nullptr;
};
