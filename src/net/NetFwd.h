#pragma once

// Forward declarations of the types that other folders' headers mention most.

namespace Api::Types {
struct AccessStatus;
struct GameSequence;
struct Homework;
struct HomeworkResult;
struct Operation;
struct Profile;
struct Statistic;
} // namespace Api::Types

namespace EKelintaWiFi::WebSocketApi {
class WebSocketEx;
}

namespace EKelintaWiFi::WebSocketHelper {
struct EKelintaRequest;
class RequestBuilder;
} // namespace EKelintaWiFi::WebSocketHelper

using Api::Types::AccessStatus;
using Api::Types::GameSequence;
using Api::Types::Homework;
using Api::Types::HomeworkResult;
using Api::Types::Operation;
using Api::Types::Profile;
using Api::Types::Statistic;
using EKelintaWiFi::WebSocketApi::WebSocketEx;
using EKelintaWiFi::WebSocketHelper::EKelintaRequest;
using EKelintaWiFi::WebSocketHelper::RequestBuilder;
