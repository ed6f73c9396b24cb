#pragma once

#include "foundation/store/StoreColumn.h"
#include "foundation/store/Student.h"

/// An electronic abacus that the application has been set up with.
struct EkelintaStore
{
    static constexpr const char* TableName = "Ekelintas";
    StoreColumns Columns()
    {
        return {{"id", &id},          {"mac", &mac}, {"user_id", &user_id},
                {"number", &number},  {"ip", &ip},   {"nameplate", &nameplate},
                {"sticker", &sticker}};
    }

    void SetData(const Quillon::Student& student) { user_id = student.UserId(); }

    /// Takes over what the lookup server's status command tells of the device. What it does not name is kept.
    template <class Status>
    requires requires(Status status) { status.lIP; }
    void SetData(const Status& status)
    {
        ip = status.lIP;
        if (!status.nameplate.isEmpty())
            nameplate = status.nameplate;
        if (!status.number.isEmpty())
            number = status.number;
    }

    int id = 0;
    QString mac;
    /// The `UserId` of the student who has the device; 0 for nobody.
    int user_id = 0;
    QString number;
    QString ip;
    QString nameplate;
    QString sticker;
};
