#include "platform/linux/text/joining_letters.h"

#include "platform/linux/text/unicode_classes.h"

#include <algorithm>

namespace curtain::platform {

namespace {

/// The shaper joins letters across transparent characters within the run that it shapes at once, and across the end
/// of that run only as far as the few characters of context that it sees beyond it.
constexpr std::size_t kShapingContext = 5;

} // namespace

bool JoiningLetters::joinsAcross(std::size_t at, Across across)
{
    const Run run = runAround(at);
    if (!FRIBIDI_JOINS_LEFT(run.before.joining) || !FRIBIDI_JOINS_RIGHT(run.after.joining))
        return false;
    // A line is shaped apart from the text around it but for the context: the letter before its end sees the
    // characters after it only so far, and the letter after its start those before it.
    switch (across) {
    case Across::Line:
        return isNear(run.beforeShapedTo, run.end) && isNear(run.start, run.afterShapedFrom);
    case Across::LineEnd:
        return isNear(std::min(at, run.beforeShapedTo), run.end);
    case Across::LineStart:
        return isNear(run.start, std::max(at, run.afterShapedFrom));
    }
    return false;
}

bool JoiningLetters::isTransparent(const char* character)
{
    return isTransparentToJoining(joiningOf(g_utf8_get_char(character)));
}

JoiningLetters::Neighbour JoiningLetters::neighbourAt(const char* character) const
{
    return {joiningOf(g_utf8_get_char(character)), static_cast<std::size_t>(character - m_text.data())};
}

/// Whether fewer characters lie between the two than the shaper sees as context.
bool JoiningLetters::isNear(std::size_t from, std::size_t to) const
{
    const char* character = m_text.data() + from;
    const char* const end = m_text.data() + to;
    std::size_t seen = 0;
    for (; character < end && seen < kShapingContext; character = g_utf8_next_char(character))
        ++seen;
    return seen < kShapingContext;
}

JoiningLetters::Run JoiningLetters::runAround(std::size_t at)
{
    if (const auto known = m_runs.lower_bound(at); known != m_runs.end() && known->second.start <= at)
        return known->second;
    const char* const text = m_text.data();
    const char* const textEnd = text + m_text.size();
    const char* start = text + at;
    while (start > text && isTransparent(g_utf8_prev_char(start)))
        start = g_utf8_prev_char(start);
    Run run{static_cast<std::size_t>(start - text)};
    if (start > text)
        run.before = neighbourAt(g_utf8_prev_char(start));
    const char* end = start;
    bool isInRun = true;
    bool hasMarks = false;
    for (; end < textEnd && isTransparent(end); end = g_utf8_next_char(end)) {
        const gunichar character = g_utf8_get_char(end);
        ++run.transparent;
        isInRun = isInRun && staysInRun(character);
        hasMarks = hasMarks || g_unichar_type(character) != G_UNICODE_FORMAT;
    }
    run.end = static_cast<std::size_t>(end - text);
    if (end < textEnd)
        run.after = neighbourAt(end);
    run.beforeShapedTo = isInRun ? run.end : run.start;
    run.afterShapedFrom = isInRun ? run.start : run.end;
    // Only past the context does it matter which font each character takes; formats keep that of the letter.
    if (isInRun && hasMarks && run.transparent >= kShapingContext && start > text && end < textEnd)
        findShapedRuns(run);
    // A place right between two characters costs nothing to find again.
    if (run.transparent > 0)
        m_runs.emplace(run.end, run);
    return run;
}

/// Where the shaper's runs of the letters on either side end within the run of transparent characters.
void JoiningLetters::findShapedRuns(Run& run) const
{
    const std::size_t from = run.before.at;
    const std::size_t to = run.end + (g_utf8_next_char(m_text.data() + run.end) - (m_text.data() + run.end));
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_font_desc_new(m_font));
    GList* const items = pango_itemize(m_context, m_text.data(), static_cast<int>(from), static_cast<int>(to - from),
                                       attributes.get(), nullptr);
    if (items) {
        const auto* const first = static_cast<const PangoItem*>(items->data);
        const auto* const last = static_cast<const PangoItem*>(g_list_last(items)->data);
        run.beforeShapedTo = std::clamp<std::size_t>(first->offset + first->length, run.start, run.end);
        run.afterShapedFrom = std::clamp<std::size_t>(last->offset, run.start, run.end);
    }
    g_list_free_full(items, [](gpointer item) { pango_item_free(static_cast<PangoItem*>(item)); });
}

} // namespace curtain::platform
