// Whether the device at the other end of the channel is a T563Z of the right edition. What asks the device runs on the
// worker; any thread may call the rest.
#pragma once

#include <atomic>
#include <string_view>

class CKWZFFDeviceModel;
class IDtmContext;

class CDeviceIdentity
{
public:
    CDeviceIdentity(IDtmContext& dtm, CKWZFFDeviceModel& model) : m_dtm(dtm), m_model(model) {}

    // These two ask the device and remember nothing. The second tells the user of a wrong one.
    bool IsExpectedDeviceConnected() const;
    bool RequireExpectedDevice() const;

    // Asks the device, remembers the answer and reports it to the diagnosis control. With `confirm` the user hears of
    // a right device too.
    bool CheckDeviceIdentity(bool confirm);
    // The check with confirmation as a function that the frame invoked. It has run whatever the device turns out to be.
    void RunAsFunction(std::wstring_view invokeId);
    // For the online pages: checks unless that has been done, and has the online values made consistent.
    bool EnsureDeviceIdentity();

    // The online values are no longer trusted, and the next page checks again.
    void Forget();
    void CancelConsistencyUpload();
    // A wrong device is reported once; after that it is checked again.
    bool IsCheckNeeded();

private:
    enum class EState
    {
        Unchecked,
        Expected,
        Wrong,
    };

    void ShowWrongDevice() const;

    IDtmContext& m_dtm;
    CKWZFFDeviceModel& m_model;
    std::atomic<EState> m_state = EState::Unchecked;
};
