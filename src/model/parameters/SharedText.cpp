#include "model/parameters/SharedText.h"

#include <mutex>
#include <unordered_set>

namespace {

struct TextHash : std::hash<std::wstring_view>
{
    using is_transparent = void;
};

const std::wstring& Share(std::wstring_view text)
{
    static std::mutex lock;
    static std::unordered_set<std::wstring, TextHash, std::equal_to<>> texts;

    const std::scoped_lock hold(lock);
    const auto known = texts.find(text);
    return known != texts.end() ? *known : *texts.emplace(text).first;
}

} // namespace

CSharedText::CSharedText(std::wstring_view text) : m_text(text.empty() ? nullptr : &Share(text)) {}

const std::wstring& CSharedText::Get() const
{
    static const std::wstring empty;
    return m_text ? *m_text : empty;
}
