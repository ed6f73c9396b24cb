#include "device/protocol/EKProtocol.h"

bool EKProtocol::IsSuccess(AssignStatus status)
{
    return status <= AssignStatus::WS_SETMODE_RESP_ASSIGN_CHANGED;
}

QString EKProtocol::AssignStatusDescription(AssignStatus status)
{
    switch (status) {
    case AssignStatus::WS_SETMODE_RESP_BUSY: return "buzy";
    case AssignStatus::WS_SETMODE_RESP_INVALID: return "wrong token";
    case AssignStatus::WS_SETMODE_RESP_NOT_MASTER: return "not master";
    case AssignStatus::WS_SETMODE_RESP_NOT_MATCHED: return "taken";
    default: return IsSuccess(status) ? "success" : "unknown error";
    }
}
