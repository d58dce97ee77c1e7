// ReporterBestCells: the best rows of a Reporter sort, kept as SQLite hands over their cells.
#include "browser/ReporterBestCells.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

#include "db/SQLiteDatabase.h"

// Picks the first rows of a sort out of any number of cells while holding no more than the limit.
// A Feed registers Step under kFunction; for each row SQLite calls Step, which passes the cell
// through Offer and Read to Keep, where it is dropped or copied into the heap. The result stays in
// this object: the SQL function itself returns NULL, and Ids gives the order afterwards. SQLite
// holds a bare pointer to the object, so it must outlive its Feed. A negative limit counts as 0
// and keeps nothing.
ReporterBestCells::ReporterBestCells(bool ascending, int limit)
    : m_ascending(ascending), m_limit(static_cast<size_t>(std::max(0, limit)))
{}

ReporterBestCells::View ReporterBestCells::Cell::Seen() const
{
    // The pointer in m_view was SQLite's and may be stale by now. It is set anew at each call
    // because the heap moves cells about, and a string's bytes can move with it.
    View view = m_view;
    view.m_bytes = reinterpret_cast<const unsigned char*>(m_bytes.data());
    return view;
}

ReporterBestCells::View ReporterBestCells::Read(int64_t id, sqlite3_value* cell)
{
    View view;
    view.m_id = id;
    switch (sqlite3_value_type(cell))
    {
    case SQLITE_NULL: view.m_group = kNull; return view;
    case SQLITE_INTEGER:
        view.m_group = kFilled;
        view.m_kind = kInteger;
        view.m_integer = sqlite3_value_int64(cell);
        return view;
    case SQLITE_FLOAT:
        view.m_group = kFilled;
        view.m_kind = kReal;
        view.m_real = sqlite3_value_double(cell);
        return view;
    case SQLITE_TEXT:
        view.m_kind = kText;
        // The text is fetched before its size is asked for below: fetching may convert the
        // encoding, and the size must be that of the converted bytes.
        view.m_bytes = sqlite3_value_text(cell);
        break;
    default:
        view.m_kind = kBlob;
        view.m_bytes = static_cast<const unsigned char*>(sqlite3_value_blob(cell));
        break;
    }
    view.m_size = static_cast<size_t>(std::max(0, sqlite3_value_bytes(cell)));
    view.m_group = view.m_size == 0 ? kEmpty : kFilled;
    return view;
}

int ReporterBestCells::CompareFilled(const View& a, const View& b)
{
    // Numbers before texts before blobs.
    const int ka = a.m_kind == kReal ? kInteger : a.m_kind;
    // Integers and reals share one rank, so that 2 and 2.5 are compared by value and not by kind.
    const int kb = b.m_kind == kReal ? kInteger : b.m_kind;
    if (ka != kb)
        return ka < kb ? -1 : 1;
    if (ka == kInteger)
    {
        if (a.m_kind == kInteger && b.m_kind == kInteger)
            return a.m_integer < b.m_integer ? -1 : a.m_integer > b.m_integer ? 1 : 0;
        // A long double holds every 64-bit integer exactly.
        const long double x = a.m_kind == kInteger ? static_cast<long double>(a.m_integer) : a.m_real;
        const long double y = b.m_kind == kInteger ? static_cast<long double>(b.m_integer) : b.m_real;
        return x < y ? -1 : x > y ? 1 : 0;
    }
    const size_t common = std::min(a.m_size, b.m_size);
    // An empty cell may have a null pointer, which memcmp must not be given even for no bytes.
    const int bytes = common == 0 ? 0 : std::memcmp(a.m_bytes, b.m_bytes, common);
    if (bytes != 0)
        return bytes;
    return a.m_size < b.m_size ? -1 : a.m_size > b.m_size ? 1 : 0;
}

int ReporterBestCells::Compare(const View& a, const View& b) const
{
    // Decided before the direction is applied: NULL cells stay first and empty ones last in a
    // descending sort too.
    if (a.m_group != b.m_group)
        return a.m_group < b.m_group ? -1 : 1;
    int order = a.m_group == kNull ? 0 : CompareFilled(a, b);
    if (!m_ascending)
        order = -order;
    if (order != 0)
        return order;
    // Comes after the reversal, so equal cells go by rising id in both directions.
    return a.m_id < b.m_id ? -1 : a.m_id > b.m_id ? 1 : 0;
}

void ReporterBestCells::Keep(const View& view)
{
    // True when a comes before b; the standard heap functions then hold the last in the order at
    // the front.
    const auto later = [this](const Cell& a, const Cell& b) { return Compare(a.Seen(), b.Seen()) < 0; };
    if (m_heap.size() >= m_limit)
    {
        // With a limit of 0 the heap is empty and has no front to compare with. With a limit of 2,
        // ascending, and 3 and 7 kept, a 9 is dropped here and a 5 takes the place of the 7.
        if (m_heap.empty() || Compare(view, m_heap.front().Seen()) >= 0)
            return;
        // Only moves the last in the order to the back, where its cell is overwritten below.
        std::pop_heap(m_heap.begin(), m_heap.end(), later);
    }
    else
        m_heap.emplace_back();
    Cell& cell = m_heap.back();
    cell.m_view = view;
    // Reuses the room of the cell it replaces.
    cell.m_bytes.assign(reinterpret_cast<const char*>(view.m_bytes), view.m_bytes ? view.m_size : 0);
    std::push_heap(m_heap.begin(), m_heap.end(), later);
}

void ReporterBestCells::Offer(int64_t id, sqlite3_value* cell)
{
    Keep(Read(id, cell));
}

void ReporterBestCells::Merge(ReporterBestCells& other)
{
    // The cells are ranked by this object's order, so other must have kept its own by the same
    // direction and at least as large a limit. It must be another object, as Keep changes the heap
    // being walked.
    for (const Cell& cell : other.m_heap)
        Keep(cell.Seen());
    other.m_heap.clear();
}

std::vector<int64_t> ReporterBestCells::Ids() const
{
    // Sorting pointers leaves the heap as it is and copies no cell bytes.
    std::vector<const Cell*> cells;
    cells.reserve(m_heap.size());
    for (const Cell& cell : m_heap)
        cells.push_back(&cell);
    std::sort(cells.begin(), cells.end(),
              [this](const Cell* a, const Cell* b) { return Compare(a->Seen(), b->Seen()) < 0; });
    std::vector<int64_t> ids;
    ids.reserve(cells.size());
    for (const Cell* cell : cells)
        ids.push_back(cell->m_view.m_id);
    return ids;
}

void ReporterBestCells::Step(sqlite3_context* context, int count, sqlite3_value** values)
{
    if (count == 2)
        static_cast<ReporterBestCells*>(sqlite3_user_data(context))->Offer(sqlite3_value_int64(values[0]), values[1]);
}

void ReporterBestCells::Final(sqlite3_context* context)
{
    sqlite3_result_null(context);
}

ReporterBestCells::Feed::Feed(SQLiteDatabase& db, ReporterBestCells& best) : m_db(db)
{
    m_ready = db.GetHandle() &&
              sqlite3_create_function_v2(db.GetHandle(), kFunction, 2, SQLITE_UTF8, &best, nullptr,
                                         &ReporterBestCells::Step, &ReporterBestCells::Final, nullptr) == SQLITE_OK;
}

// Null callbacks under the same name, argument count and encoding remove the function, so these
// must match the registration.
ReporterBestCells::Feed::~Feed()
{
    // The connection may live on: it must not call into cells that are gone.
    if (m_ready)
        sqlite3_create_function_v2(m_db.GetHandle(), kFunction, 2, SQLITE_UTF8, nullptr, nullptr, nullptr, nullptr,
                                   nullptr);
}
