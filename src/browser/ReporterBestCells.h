// ReporterBestCells: the best rows of a Reporter sort, kept as SQLite hands over their cells.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class SQLiteDatabase;
struct sqlite3_context;
struct sqlite3_value;

// Keeps the first `limit` (id, cell) pairs in the Reporter's sort order
// (ReporterSortOrder): NULL cells first; then numbers, texts and blobs in SQLite's
// own order (numbers by value, an integer against a real exactly; texts and blobs by
// their bytes, a shorter one first when one begins the other), ascending or
// descending; empty texts and blobs last (a text before a blob ascending, after it
// descending); equal cells by id. A statement reading a large table gives its cells
// here through an SQL function instead of a sorter: a row that does not beat the
// worst kept costs one comparison, and nothing is copied for it.
class ReporterBestCells
{
public:
    // The aggregate function "reporter_best(id, cell)" that a Feed adds to a connection.
    static constexpr const char* kFunction = "reporter_best";

    ReporterBestCells(bool ascending, int limit);

    void Offer(int64_t id, sqlite3_value* cell);
    // Takes the best of other in (other is left empty).
    void Merge(ReporterBestCells& other);
    // The ids kept, in the order.
    std::vector<int64_t> Ids() const;

    // While it lives, kFunction on the connection offers its rows to best; the
    // connection must not be running a statement when it is made or ends.
    class Feed
    {
    public:
        Feed(SQLiteDatabase& db, ReporterBestCells& best);
        ~Feed();
        Feed(const Feed&) = delete;
        Feed& operator=(const Feed&) = delete;

    private:
        SQLiteDatabase& m_db;
        bool m_ready = false; // the function was added (else a statement naming it fails, logged)
    };

private:
    enum Group
    {
        kNull,
        kFilled,
        kEmpty
    };
    enum Kind
    {
        kInteger,
        kReal,
        kText,
        kBlob
    };
    // A cell as read, its bytes still SQLite's.
    struct View
    {
        Group m_group = kNull;
        Kind m_kind = kInteger;
        int64_t m_integer = 0;
        double m_real = 0;
        const unsigned char* m_bytes = nullptr;
        size_t m_size = 0;
        int64_t m_id = 0;
    };
    // A cell kept, its bytes its own.
    struct Cell
    {
        View m_view;
        std::string m_bytes;
        View Seen() const;
    };

    static View Read(int64_t id, sqlite3_value* cell);
    static int CompareFilled(const View& a, const View& b);
    // Negative when a comes before b in the order.
    int Compare(const View& a, const View& b) const;
    void Keep(const View& view);
    static void Step(sqlite3_context* context, int count, sqlite3_value** values);
    static void Final(sqlite3_context* context);

    bool m_ascending = true;
    size_t m_limit = 0;
    // A heap with the last in the order at its front, which a new cell must beat.
    std::vector<Cell> m_heap;
};
