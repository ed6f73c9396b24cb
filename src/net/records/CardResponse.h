#pragma once

#include "foundation/json/Json.h"

/// A collectible AR card. The two servers name its parts differently; the methods pick by the one in use.
struct CardResponse
{
    /// Empty for a card without a code.
    QString Id() const;
    int ARCode() const;
    QString Title() const;
    bool IsOpen() const;
    bool Issued() const;
    /// The paths of the picture and of the bundle, below the server's base address.
    QString Icons() const;
    QString Bundle() const;
    /// One entry for each piece of the jigsaw, row by row; not 0 when the piece is earned.
    const std::vector<int>& Puzzles() const;
    int NonZeroCount() const;
    static QString Platform();

    int ar_code = 0;
    int ar_card = 0;
    QString url;
    QString title;
    QString name;
    std::vector<int> puzzle;
    std::vector<int> pazzle;
    std::vector<int> puzzles;
    int version = 0;
    bool issued = false;
    bool isOpen = false;
    bool processing = false;
    qint64 data = 0;
    QString icons;
    QString issued_teacher;
    QString _id;

    JSON_RECORD(CardResponse, ar_code, ar_card, url, title, name, puzzle, pazzle, puzzles, version, issued, isOpen,
                processing, data, icons, issued_teacher, _id)
};
