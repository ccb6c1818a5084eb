{
  "nextNodeSfx": "sfx_click.mp3",
  "initSprites": [
    {"frameName": "storyBox.png", "x": 0, "y": 8, "anchorY": 0, "relativeType": 1},
    {"frameName": "girl.png", "x": -350, "y": 0, "anchorY": 0, "relativeType": 1}
  ],
  "talkNodes": [
    {"content": {"content": "指挥官，欢迎来到桥头堡！我是您的副官。\n抱歉，刚见面就让您听了一阵炮声。\n（点击屏幕继续）",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "别担心，那只是德军的侦察队，过不了我们的防线。\n趁现在，我先带您熟悉一下指挥台。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "左上角是您的军官证。\n建设基地、打赢战斗都能积累经验，提升等级。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "上方是我们的家底：石油、钢铁、荣誉和钻石。\n派兵要烧石油，建设要用钢铁，都得精打细算。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "右边是常用的指令。\n『部队』解锁和强化兵种，『建造』扩建基地，\n『特权』里是总部给您的特别关照。",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "好了，这就是您的基地。很气派吧？\n……咦，电台响了，是总部的急电！",
                 "x": -220, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -220, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}}
  ]
}
