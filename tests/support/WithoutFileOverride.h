#pragma once

// Root reads and writes every file whatever its permissions, through two capabilities. While one
// of these lives, the thread that made it (and every thread it starts meanwhile) goes without
// them, so that a test of an unreadable file or a read-only folder means the same as root as it
// does for anyone else. For any other user it changes nothing.
namespace tamri::test {

class WithoutFileOverride {
public:
    WithoutFileOverride();
    ~WithoutFileOverride();
    WithoutFileOverride(const WithoutFileOverride&) = delete;
    WithoutFileOverride& operator=(const WithoutFileOverride&) = delete;

    // The capabilities were given up (false where the system refused, which a test should fail on).
    bool active() const { return m_active; }

private:
    bool m_active = false;
    bool m_restore = false;
};

} // namespace tamri::test
