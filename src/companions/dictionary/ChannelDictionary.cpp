/*
 * Keeps channels in two parallel lists, where the same index in m_keys and m_channels belongs to
 * one entry. Lookups turn a key or a position into that index, and Add and RemoveAll have to
 * change both lists together. An enumerator gets its own copy of the channels, so later changes do
 * not disturb a walk that has begun.
 */
#include "companions/dictionary/ChannelDictionary.h"

#include <algorithm>

namespace {

// Walks the channels as they were when it was made.
class CChannelEnumerator : public CComObject<IEnumVARIANT>
{
public:
    explicit CChannelEnumerator(std::vector<ComPtr<IFdtChannel>> channels, size_t next = 0)
        : m_channels(std::move(channels)), m_next(next)
    {}

    // S_FALSE means that fewer items came than were wanted. With three channels, asking for two at
    // a time gives two with S_OK, then one with S_FALSE.
    STDMETHODIMP Next(ULONG wanted, VARIANT* items, ULONG* fetched) override
    {
        if (!items)
            return E_POINTER;
        ULONG count = 0;
        for (; count < wanted && m_next < m_channels.size(); ++count) {
            items[count].vt = VT_DISPATCH;
            // Detach gives the reference away, so the caller has to clear the item.
            items[count].pdispVal = ComPtr<IFdtChannel>(m_channels[m_next++]).Detach();
        }
        if (fetched)
            *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG wanted) override
    {
        // m_next never passes the size, so the subtraction cannot wrap.
        const size_t count = std::min<size_t>(wanted, m_channels.size() - m_next);
        m_next += count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override
    {
        m_next = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** copy) override
    {
        // The copy goes on from the current position, not from the start.
        return CatchAsResult([&] {
            return MakeComObject<CChannelEnumerator>(m_channels, m_next)
                ->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(copy));
        });
    }

private:
    const std::vector<ComPtr<IFdtChannel>> m_channels;
    size_t m_next;
};

} // namespace

// At or beyond the count when there is no such channel.
size_t CChannelDictionary::PositionOf(const VARIANT& key) const
{
    _variant_t value;
    // Script may pass a variable by reference; this copies the value behind it.
    CheckResult(VariantCopyInd(&value, const_cast<VARIANT*>(&key)));
    // Text is compared as a key even when it consists of digits: the string "2" does not mean the
    // second channel.
    if (value.vt == VT_BSTR)
        return std::ranges::find(m_keys, ToText(value.bstrVal)) - m_keys.begin();
    CheckResult(VariantChangeType(&value, &value, 0, VT_I4));
    // Position 3 becomes index 2. Zero and negative numbers become the count, which Item refuses.
    return value.lVal > 0 ? static_cast<size_t>(value.lVal) - 1 : m_keys.size();
}

HRESULT CChannelDictionary::Item(VARIANT* key, IFdtChannel** channel)
{
    if (!key || !channel)
        return E_POINTER;
    *channel = nullptr;
    return CatchAsResult([&] {
        const size_t position = PositionOf(*key);
        if (position >= m_channels.size())
            return E_INVALIDARG;
        *channel = ComPtr<IFdtChannel>(m_channels[position]).Detach();
        return S_OK;
    });
}

HRESULT CChannelDictionary::Count(LONG* count)
{
    if (!count)
        return E_POINTER;
    *count = static_cast<LONG>(m_channels.size());
    return S_OK;
}

HRESULT CChannelDictionary::NewEnum(IUnknown** enumerator)
{
    return CatchAsResult([&] {
        return MakeComObject<CChannelEnumerator>(m_channels)
            ->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(enumerator));
    });
}

HRESULT CChannelDictionary::Add(BSTR key, IFdtChannel* channel)
{
    if (!channel)
        return E_POINTER;
    return CatchAsResult([&] {
        const size_t position = std::ranges::find(m_keys, ToText(key)) - m_keys.begin();
        if (position < m_keys.size()) {
            // The entry keeps its place in the order.
            m_channels[position] = channel;
        } else {
            m_channels.reserve(position + 1); // so that the two lists cannot part
            m_keys.push_back(ToText(key));
            // The room was reserved above, so running out of memory can only happen before either
            // list has changed.
            m_channels.emplace_back(channel);
        }
        return S_OK;
    });
}

HRESULT CChannelDictionary::RemoveAll()
{
    // The channels are released last: one of them may call back.
    const auto channels = std::exchange(m_channels, {});
    m_keys.clear();
    return S_OK;
}
