#include "net/chains/DataId.h"

QString EKProtocol::ToString(DataId id)
{
    switch (id) {
    case DataId::Any: return "Any";
    case DataId::None: return "None";
    case DataId::MyState: return "MyState";
    case DataId::SetModeAck: return "SetModeAck";
    case DataId::Status: return "Status";
    case DataId::ReadSSID: return "ReadSSID";
    case DataId::UpdateState: return "UpdateState";
    case DataId::TestClass1Ack: return "TestClass1Ack";
    case DataId::TestClass1Summary: return "TestClass1Summary";
    case DataId::TestClass1Stats: return "TestClass1Stats";
    case DataId::StatusStep: return "StatusStep";
    case DataId::GeneratedSeq: return "GeneratedSeq";
    }
    return QString::number(static_cast<int>(id));
}
