#pragma once

#include "foundation/store/EkelintaStore.h"
#include "foundation/store/Student.h"

#include <memory>
#include <vector>

/// The device link's side of loading the local store. The three calls come once, in this order.
class ISavedDevices
{
public:
    virtual ~ISavedDevices() = default;

    virtual void SetSavedDevices(std::vector<std::shared_ptr<EkelintaStore>> rows) = 0;
    virtual void ScanSavedDevices() = 0;
    virtual void MigrateSavedDevices() = 0;
};

/// The class list that the teacher has open.
class IClassList
{
public:
    virtual ~IClassList() = default;

    virtual Quillon::StudentList GetClassStudents() const = 0;
    /// The guests have changed.
    virtual void RebuildClassRows() = 0;
};
