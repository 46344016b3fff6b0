/*
 * Finds a field's position in tiers, cheapest first: first a ring of 16 recent names matched by
 * the identity of their text data, then by equal text, then a hash of names asked before, then a
 * case-insensitive scan that fills the hash. A field list with other data or size clears the hash
 * and the ring.
 */
#include "engine/FieldLookup.h"

#include <iterator>

namespace engine {

int FieldLookup::indexOf(const QVector<FieldInfo> &fields, const QString &name)
{
    // Comparing data pointers tells another list apart without comparing names.
    if (fields.constData() != m_fields.constData() || fields.size() != m_fields.size()) {
        m_fields = fields;
        m_byName.clear();
        for (Recent &recent : m_recent)
            recent = {};
    }
    for (const Recent &recent : m_recent) {
        // The same data and size means the very same text, so no characters are compared. A null
        // name never matches, because every emptied slot holds one.
        if (recent.name.constData() == name.constData() && recent.name.size() == name.size() && !name.isNull())
            return recent.index;
    }
    for (const Recent &recent : m_recent) {
        if (!recent.name.isNull() && recent.name == name)
            return recent.index; // the same text made again
    }
    const auto remember = [this, &name](int index) {
        m_recent[m_nextRecent] = {name, index};
        // Slots are overwritten in turn, the oldest first.
        m_nextRecent = (m_nextRecent + 1) % int(std::size(m_recent));
        return index;
    };
    const auto known = m_byName.constFind(name);
    if (known != m_byName.constEnd())
        return remember(*known);
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0) {
            m_byName.insert(name, i);
            return remember(i);
        }
    }
    // A miss is not remembered, so an unknown name scans every field each time it is asked for.
    return -1;
}

} // namespace engine
