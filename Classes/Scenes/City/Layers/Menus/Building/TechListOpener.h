#pragma once

/// The technique list read from "menu_tech.ccbi", as the research buildings tell it whose techniques it
/// shows.
class TechListKind {
public:
    /// The building whose techniques the list shows: 1 the lab, 2 the temple, 3 the church.
    virtual void setType(int type) = 0;

protected:
    ~TechListKind() = default;
};
