#include "win32/AccessibleName.h"

#include <initguid.h>
#include <oleacc.h>

namespace {

template <class Use>
void WithServices(Use use)
{
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&services))))
        return;
    use(*services);
    services->Release();
}

} // namespace

void SetAccessibleName(HWND control, const std::wstring& name)
{
    WithServices([&](IAccPropServices& services) {
        services.SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                name.c_str());
    });
}

void ForgetAccessibleName(HWND control)
{
    WithServices([&](IAccPropServices& services) {
        MSAAPROPID name = PROPID_ACC_NAME;
        services.ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &name, 1);
    });
}
