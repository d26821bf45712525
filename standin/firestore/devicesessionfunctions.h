#pragma once

#include <chrono>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class DocumentStore;
class FunctionRegistry;
class Outbox;

// How the stand-in holds accounts to their device slots.
struct DeviceSlotRules {
    int maxDevices = 2;
    std::chrono::seconds codeLife {600};
    // The wait between codes, the tries of one code and the codes of one day
    // (Nepal time) are the account's, whichever device asks.
    std::chrono::seconds resendAfter {30};
    std::chrono::seconds approvalLife {300};
    int codeAttempts = 5;
    int codesPerDay = 10;
    // A new device takes a free slot without a code (the screen runner's runs).
    bool admitNewDevices = false;
};

// The device-limit callables "begin_device_session", "verify_device_otp",
// "release_device_session", "remove_account_device" and
// "approve_device_request". They keep "device_sessions/{uid}" (the devices
// holding a slot, the slot limit, the open approval request) and
// "users/{uid}/devices/{deviceId}", which clients only read, and the codes'
// hashes in "device_codes/{uid}", which no client reads. Codes go to the
// outbox as {to, requestType "DEVICE_CODE", oobCode, deviceName}.
//
// A device without a slot needs a code or a tap: on an account with no
// active device the answer asks for a code; with active devices it opens an
// approval request (listing the active devices when the account is full);
// "forceEmail" asks for a code instead. On a full account a code admits the
// device only together with the device it signs out ("releaseDeviceId").
void registerDeviceSessionFunctions(
    FunctionRegistry &registry, DocumentStore &store, Outbox &outbox, Clock &clock, DeviceSlotRules rules = {});

} // namespace tessaron::standin
