// A field of the proposal model that follows one property of a stage item, so
// that a change made on the item by anyone (a handler, a drag, outside code)
// reaches the model without a walk over the stage.
#pragma once

#include <QObject>

#include <functional>
#include <utility>

namespace zyv {

// The field takes read(item) now and again on every emission of signal;
// changed() runs when the value differed. read is a getter of the item's
// class or any callable taking the item. It never writes to the item, so a
// handler that sets the item from the model closes no loop. The field must
// outlive the connection at the same address (a member of the model, not an
// entry of a list or map that may move).
template <typename Field, typename Item, typename Signal, typename Read, typename Changed>
void followItem(Field &field, Item *item, Signal signal, Read read, QObject *context,
                Changed changed)
{
    field = std::invoke(read, item);
    QObject::connect(item, signal, context, [&field, item, read, changed] {
        auto value = std::invoke(read, item);
        if (field == value)
            return;
        field = std::move(value);
        changed();
    });
}

} // namespace zyv
