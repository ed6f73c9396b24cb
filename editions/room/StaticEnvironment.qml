import Vandelix.Engine

// The study's walls, floor and fixed furniture.
GltfModel { source: "Static"; part: "StaticEnvironment" }
