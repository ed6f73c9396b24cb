#pragma once

#include "engine/core/Component.h"
#include "foundation/log/ILogServer.h"

namespace Api {

/// The hidden, persistent host of the request core's routines. The log reaches the core through it.
class ApiHandler : public Component, public ILogServer
{
public:
    QString GetServerUrl() const override;
    QString GetBankUrl() const override;
    void UploadLog(const QString& id_error, const QString& text) override;
    void SetQuitting() override;

protected:
    void OnQuit() override { SetQuitting(); }
};

} // namespace Api
