// One exchange with the device: the values that travel with the request and those that come back in the reply, each
// in wire order. It is filled by one thread and only read afterwards.
#pragma once

#include "model/commands/IndexPath.h"

#include <memory>
#include <span>

enum class EItemKind : uint8_t
{
    Value = 0,
    Constant = 1,
    Indexed = 2,
};

struct CTransactionItem
{
    static CTransactionItem Constant(uint8_t byte);
    static CTransactionItem Indexed(ParameterId start, IndexPath path);

    // The bytes of the bit field that a masked item lies in.
    size_t GetFieldWidth() const;

    ParameterId parameter{};
    // 0 for a whole value, else the item's bits in a field that it shares with its masked neighbours.
    uint32_t mask = 0;
    // For the creator's own use.
    int32_t auxiliary = -1;
    // 0 for as many bytes as the mask needs.
    uint8_t width = 0;
    EItemKind kind = EItemKind::Value;
    // What a constant item sends, or has received last.
    uint8_t constant = 0;
    std::shared_ptr<const IndexPath> indexPath{};
};

class CTransaction
{
public:
    explicit CTransaction(int32_t number) : m_number(number) {}

    int32_t GetNumber() const { return m_number; }

    void AddRequestItem(CTransactionItem item);
    void AddReplyItem(CTransactionItem item);
    void AddRequestItem(ParameterId id, uint32_t mask = 0, int32_t auxiliary = -1, uint8_t width = 0);
    void AddReplyItem(ParameterId id, uint32_t mask = 0, int32_t auxiliary = -1, uint8_t width = 0);

    std::span<const CTransactionItem> GetRequestItems() const { return std::span(m_items).first(m_requestCount); }
    std::span<const CTransactionItem> GetReplyItems() const { return std::span(m_items).subspan(m_requestCount); }
    std::span<CTransactionItem> GetReplyItems() { return std::span(m_items).subspan(m_requestCount); }

private:
    // Request items, then reply items: a device has thousands of transactions, and nearly all use one kind only.
    std::vector<CTransactionItem> m_items;
    uint32_t m_requestCount = 0;
    int32_t m_number;
};
