#pragma once

#include <Qt>

// A role at which a view keeps a number beside the text it shows: Qt::UserRole
// or one above it. A role below (DisplayRole, EditRole) holds the text the user
// sees and may have typed, so naming one does not compile.
class KeptRole
{
public:
    consteval KeptRole(int role) : m_role(role) // NOLINT(google-explicit-constructor): roles are written as Qt spells them
    {
        if (role < Qt::UserRole)
            roleBelowUserRoleHoldsShownText();
    }

    constexpr int role() const { return m_role; }

private:
    // Never defined: a call to it is no constant expression, so a role
    // below Qt::UserRole stops the build here, naming why.
    static void roleBelowUserRoleHoldsShownText();

    int m_role;
};
