-- The modules of screens/, in the order of the front menu. Each answers {title = "...", build = function(root) end}.
return {
    "nodes",
    "actions",
    "sprites",
    "labels",
    "menus",
    "controls",
    "grids",
    "widgets",
    "physics",
    "sound",
    "drawing",
    "filters",
    "tilemaps",
    "particles",
    "views",
    "text",
}
