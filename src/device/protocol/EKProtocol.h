#pragma once

#include "net/chains/DataId.h"

#include <QMetaEnum>
#include <QObject>

/// The vocabulary of the electronic abacus. Every value travels on the wire or appears in logs by its name.
namespace EKProtocol {
Q_NAMESPACE

/// The command byte of a set-mode frame.
enum class WsCommands {
    SERVER_COMMAND_STATUS_REQUEST = 0,
    SERVER_COMMAND_POWEROFF = 3,
    SERVER_COMMAND_RESET = 4,
    SERVER_COMMAND_DISCONNECT = 5,
    SERVER_COMMAND_ASSIGN = 16,
    SERVER_COMMAND_UNASSIGN = 17,
    SERVER_COMMAND_COLORSENSORTEST = 51,
    SERVER_COMMAND_SUMMARY_RECEIVED = 128,
    SERVER_COMMAND_STOP_SENDING_STATISTICS = 129,
    MSG_TESTSTEP = 135,
};
Q_ENUM_NS(WsCommands)

/// Message kinds (the low byte of a message id) and the LED modes of set-mode frames.
enum class WsConstants : quint8 {
    WS_MSG_SETMODE = 1,
    WS_MSG_SETMODEACK = 2,
    WS_MSG_STATUS = 16,
    WS_MSG_TIME = 17,
    WS_MSG_UPDATE_STATE = 64,
    WS_MSG_TESTCLASS1 = 129,
    WS_MSG_TESTCLASS1ACK = 130,
    WS_MSG_TESTCLASS1SUMMARY = 132,
    WS_MSG_TESTCLASS1STATS = 134,
    WS_MSG_STATUSSTEP = 136,
    WS_MSG_CONNECT_MEA = 145,
    WS_MSG_CONNECT_MEA_INPUT_MODE = 147,
    WS_MSG_CONNECT_SEA = 152,
    WS_MSG_CONNECT_SEA_CHECK_MODE = 153,
    WS_MSG_CONNECT_MEA_OFF = 159,
    WS_MSG_CONNECT_SEA_OFF = 159,
    WS_MSG_GENERATE_SEQ = 193,
    WS_MSG_GENERATED_SEQ = 194,
};

enum class ColorsLed : quint8 {
    OFF = 0,
    RED = 1,
    GREEN = 2,
    YELLOW = 3,
    BLUE = 4,
    VIOLET = 5,
    CYAN = 6,
    WHITE = 7,
    ORANGE = 10,
    ORANGE_L = 11,
    YELLOW_LL = 12,
    WHITE_LL = 14,
};

/// What a step frame asks the device to do with its target.
enum class TestMode { Step = 0, Hint = 1, EndGame = 200 };
Q_ENUM_NS(TestMode)

/// Which game the device is in, as every status frame reports it.
enum class TestFlags {
    GM_WAIT = 0,
    GM_STARTING = 1,
    GM_GAME = 2,
    GM_STAT_READY = 3,
    GM_STOP = 4,
    GM_STEP_START = 5,
    GM_STEP_STARTING = 6,
    GM_STEP = 7,
    GM_STEP_STOPING = 8,
    GM_STEP_STOP = 9,
    GM_START = 10,
    GM_ERROR = 14,
};
Q_ENUM_NS(TestFlags)

/// The device's answer to a set-mode command.
enum class AssignStatus {
    WS_SETMODE_RESP_OK = 0,
    WS_SETMODE_RESP_ASSIGN_NEW = 1,
    WS_SETMODE_RESP_ASSIGN_AGAIN = 2,
    WS_SETMODE_RESP_ASSIGN_CHANGED = 3,
    WS_SETMODE_RESP_UNRECOGNIZED = 129,
    WS_SETMODE_RESP_BUSY = 130,
    WS_SETMODE_RESP_INVALID = 132,
    WS_SETMODE_RESP_NOT_MASTER = 133,
    WS_SETMODE_RESP_NOT_MATCHED = 134,
};
Q_ENUM_NS(AssignStatus)

/// The device's answer to one frame of a whole task.
enum class TestClassStatus {
    WS_ACK_TESTCLASS_OK = 0,
    WS_ACK_TESTCLASS_ERROR_DATA = 1,
    WS_ACK_TESTCLASS_ERROR_BUSY = 8,
    WS_ACK_TESTCLASS_ERROR_TIME = 9,
    WS_ACK_TESTCLASS_ERROR_LENGTH = 16,
    WS_ACK_TESTCLASS_ERROR_NO_TIME = 17,
    WS_ACK_TESTCLASS_ERROR_CONFLICT = 32,
    WS_ACK_TESTCLASS_ERROR_EXPIRED = 48,
};
Q_ENUM_NS(TestClassStatus)

/// Where a step game stands on the device.
enum class TestStepState {
    WaitStartTime = 0,
    WaitUserInput = 1,
    HintShow = 2,
    CorrectAnswer = 3,
    Stop = 8,
    End = 9,
    Error100 = 16,
    ErrorOtherGameActive = 17,
    ErrorBadParameter = 18,
    ErrorBadHash = 19,
    ErrorExpired = 20,
    ErrorAssign = 21,
};
Q_ENUM_NS(TestStepState)

/// The step states as the other firmware class codes them.
enum class OldTestStepState {
    WaitStartTime = 0,
    WaitUserInput = 1,
    HintShow = 2,
    CorrectAnswer = 3,
    Error100 = 100,
    Error_OtherGameActive = 101,
    Error_BadParameter = 102,
    Error_BadHash = 103,
    Stop = 200,
    End = 201,
};

enum class ConnectionStatus {
    Disconnected = 0,
    Unassigned = 1,
    WaitingTest = 2,
    TestTask = 3,
    PoweringOff = 5,
    Connected = 6,
    Reconnecting = 7,
    OwnedByOther = 8,
};
Q_ENUM_NS(ConnectionStatus)

/// The name of a value, or its number when the device sent one that has no name.
template <class Enum>
QString NameOf(Enum value)
{
    const char* name = QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value));
    return name != nullptr ? QString::fromLatin1(name) : QString::number(static_cast<int>(value));
}

template <class Enum>
bool IsKnown(Enum value)
{
    return QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)) != nullptr;
}

bool IsSuccess(AssignStatus status);
QString AssignStatusDescription(AssignStatus status);

} // namespace EKProtocol

using EKProtocol::AssignStatus;
using EKProtocol::ColorsLed;
using EKProtocol::ConnectionStatus;
using EKProtocol::OldTestStepState;
using EKProtocol::TestClassStatus;
using EKProtocol::TestFlags;
using EKProtocol::TestMode;
using EKProtocol::TestStepState;
using EKProtocol::WsCommands;
using EKProtocol::WsConstants;
